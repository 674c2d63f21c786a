// An empty window showing one line of text: the least a window with text costs, the font
// database included.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstFrame firstFrame;
    QLabel window("Orvik");
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
