// The floor for the window benchmarks (key to screen, close, memory): a bare Qt
// window as large as the large window, with a focused QLineEdit, a QListWidget
// holding 20,000 of our headwords and a QTextEdit, and nothing else, so each
// figure costs only what Qt itself costs.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_lineedit"));
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(197, 68, 311, 24);
    QStringList rows;
    QFile words(QStringLiteral(QUORVANE_HEADWORDS));
    if (words.open(QIODevice::ReadOnly))
        for (const QByteArray& line : words.readAll().split('\n'))
            if (!line.isEmpty())
                rows << QString::fromUtf8(line);
    if (rows.isEmpty())
        rows << QStringLiteral("headword");
    const qsizetype shipped = rows.size();
    for (qsizetype i = 0; rows.size() < 20000; ++i) // the list's size, whatever the file holds
        rows << rows[i % shipped];
    rows.resize(20000);
    auto* list = new QListWidget(&window);
    list->setUniformItemSizes(true);
    list->addItems(rows);
    list->setGeometry(193, 109, 319, 205);
    auto* text = new QTextEdit(&window);
    text->setPlainText(QStringLiteral("meaning\nanother meaning"));
    text->setGeometry(195, 332, 317, 72);
    window.resize(534, 432);
    window.show();
    edit->setFocus();
    return QApplication::exec();
}
