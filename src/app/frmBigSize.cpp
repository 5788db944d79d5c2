#include "frmBigSize.h"

#include "BigSizeDesign.h"
#include "Twips.h"
#include "lookup/WordListModel.h"
#include "lookup/WordListView.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvane {

namespace {

QLineEdit* makeLineEdit(QWidget* parent, const char* name, const QColor& background,
                        bool readOnly) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFrame(false);
    e->setReadOnly(readOnly);
    e->setFont(designFont(9.75));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, background);
    e->setPalette(p);
    return e;
}

QPlainTextEdit* makeMeaningBox(QWidget* parent, const char* name) {
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFrameShape(QFrame::NoFrame);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setFont(designFont(9.75));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    e->setPalette(p);
    return e;
}

} // namespace

frmBigSize::frmBigSize(const StartRowTable& startRows, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmBigSize"));
    // fixed single border: minimize and close, no maximize
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(twipsToPixels(kBigClientWidthTwips), twipsToPixels(kBigClientHeightTwips));
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, QColor(0x4A, 0x7A, 0xC9));
    m_client->setPalette(pal);
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Txt_Words = makeLineEdit(m_client, "Txt_Words", Qt::white, false);
    Txt_Words_Arm = makeLineEdit(m_client, "Txt_Words_Arm", palette().color(QPalette::Base), false);
    Txt_Means = makeMeaningBox(m_client, "Txt_Means");
    Txt_Means_Arm = makeMeaningBox(m_client, "Txt_Means_Arm");
    const QColor buttonFace = palette().color(QPalette::Button);
    Txt_WordData = makeLineEdit(m_client, "Txt_WordData", buttonFace, true);
    Txt_WordData_Arm = makeLineEdit(m_client, "Txt_WordData_Arm", buttonFace, true);
    for (QLineEdit* e : {Txt_WordData, Txt_WordData_Arm}) {
        e->setAlignment(Qt::AlignCenter);
        e->setText(QStringLiteral(" Word found "));
    }
    Txt_Words->setAccessibleName(QStringLiteral("English word"));
    Txt_Words_Arm->setAccessibleName(QStringLiteral("Armenian word"));
    Txt_Means->setAccessibleName(QStringLiteral("Armenian meaning"));
    Txt_Means_Arm->setAccessibleName(QStringLiteral("English meaning"));

    m_englishModel = new WordListModel(m_stores.ListViewEnglish, this);
    m_armenianModel = new WordListModel(m_stores.ListView_Arm, this);
    ListViewEnglish = new WordListView(m_englishModel, m_client);
    ListViewEnglish->setObjectName(QStringLiteral("ListViewEnglish"));
    ListViewEnglish->setAccessibleName(QStringLiteral("English headwords"));
    ListView_Arm = new WordListView(m_armenianModel, m_client);
    ListView_Arm->setObjectName(QStringLiteral("ListView_Arm"));
    ListView_Arm->setAccessibleName(QStringLiteral("Armenian headwords"));
    for (WordListView* l : {ListViewEnglish, ListView_Arm})
        l->setFont(designFont(9.75));

    applyDesign(m_client, bigSizeDesign());

    setTabOrder(Txt_Words, Txt_Words_Arm);
    setTabOrder(Txt_Words_Arm, ListViewEnglish);
    setTabOrder(ListViewEnglish, Txt_Means);
    setTabOrder(Txt_Means, ListView_Arm);
    setTabOrder(ListView_Arm, Txt_Means_Arm);

    m_englishLookup = std::make_unique<DirectionLookup>(
        Direction::EnglishToArmenian, m_stores.ListViewEnglish, m_stores.ListView_ArmMean,
        ListViewEnglish, &LastFoundEnglish, startRows);
    m_armenianLookup = std::make_unique<DirectionLookup>(
        Direction::ArmenianToEnglish, m_stores.ListView_Arm, m_stores.ListView_EngMean,
        ListView_Arm, &LastFoundArmenian, startRows);

    connect(Txt_Words, &QLineEdit::textChanged, this, &frmBigSize::Txt_Words_Change);
    connect(Txt_Words_Arm, &QLineEdit::textChanged, this, &frmBigSize::Txt_Words_Arm_Change);
    connect(ListViewEnglish, &WordListView::listClicked, this, &frmBigSize::ListViewEnglish_Click);
    connect(ListViewEnglish, &WordListView::keyReleased, this, &frmBigSize::ListViewEnglish_Click);
    connect(ListView_Arm, &WordListView::listClicked, this, &frmBigSize::ListView_Arm_Click);
    connect(ListView_Arm, &WordListView::keyReleased, this, &frmBigSize::ListView_Arm_Click);

    Timer_HideSplash.setInterval(1000);
    Timer_HideSplash.setSingleShot(true);
    connect(&Timer_HideSplash, &QTimer::timeout, this, &frmBigSize::Timer_HideSplash_Timer);

    // load step
    KeyboardShown = false;
    setWindowTitle(QStringLiteral("Quorvane"));
}

frmBigSize::~frmBigSize() = default;

void frmBigSize::storesLoaded() {
    m_englishModel->reload();
    m_armenianModel->reload();
}

void frmBigSize::Txt_Words_Change() {
    m_englishLookup->run({Txt_Words, Txt_Means, Txt_WordData});
}

void frmBigSize::Txt_Words_Arm_Change() {
    m_armenianLookup->run({Txt_Words_Arm, Txt_Means_Arm, Txt_WordData_Arm});
}

void frmBigSize::ListViewEnglish_Click() {
    if (const int row = ListViewEnglish->selectedRow())
        Txt_Words->setText(m_englishModel->data(m_englishModel->index(row - 1), Qt::DisplayRole).toString());
}

void frmBigSize::ListView_Arm_Click() {
    if (const int row = ListView_Arm->selectedRow())
        Txt_Words_Arm->setText(m_armenianModel->data(m_armenianModel->index(row - 1), Qt::DisplayRole).toString());
}

void frmBigSize::Form_Activate() {
    if (!Timer_HideSplash.isActive()) // enabling a running timer does not restart it
        Timer_HideSplash.start();
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
}

void frmBigSize::Timer_HideSplash_Timer() {
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
    Timer_HideSplash.stop();
}

void frmBigSize::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmBigSize::closeEvent(QCloseEvent* e) {
    e->accept(); // the close request is never refused
    emit closed();
}

} // namespace quorvane
