// The floor for bench_keyscreen: a Qt window holding one focused QLineEdit and
// nothing else, so key to screen costs only what Qt itself costs.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_lineedit"));
    auto* edit = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    window.resize(320, 48);
    window.show();
    edit->setFocus();
    return QApplication::exec();
}
