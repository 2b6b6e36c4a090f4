// The yardstick for Morvela's start-up: an empty window of the same size, shown, then quit.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication applicazione(argc, argv);
    QWidget finestra;
    finestra.resize(536, 528);
    finestra.show();
    QTimer::singleShot(0, &applicazione, &QApplication::quit);
    return QApplication::exec();
}
