#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvik");
    QLabel window("The audiometer console is being built.");
    window.setWindowTitle("Orvik audiometry simulator");
    window.setMinimumSize(420, 160);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
