// The least a Qt program that opens a window does: an empty window.
#include "FirstFrame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    QWidget window;
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
