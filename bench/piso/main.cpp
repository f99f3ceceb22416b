// The floors for start-up figures: the least a Qt Widgets program can do to
// put a 623 x 308 window on screen, and (with --texto) the same window with
// one line of text, which adds what any text costs: the font database, a
// face loaded and shaped.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Quindor floor"));
    w.setFixedSize(623, 308);
    if (argc > 1 && std::strcmp(argv[1], "--texto") == 0) {
        auto* l = new QLabel(QStringLiteral("P1: 0"), &w);  // owned by w
        l->move(8, 8);
    }
    w.show();
    return app.exec();
}
