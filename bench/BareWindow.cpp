// What KESTO's start is measured against: a main window with a menu, an MDI area and a status bar.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.setCentralWidget(new QMdiArea);
    window.statusBar()->showMessage("Ready");
    window.resize(620, 420);
    window.show();
    return QApplication::exec();
}
