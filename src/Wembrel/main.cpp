#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "quendle: the application shell is not part of this build yet.\n";
    return 0;
}
