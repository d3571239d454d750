#pragma once

#include <QApplication>

class QLocalServer;

// The application object, which also lets only one instance run: a later
// start hands its last argument to the running instance over a named local
// socket and reports isRunning(), so that the entry function can end it.
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QSingleApplication(int &argc, char **argv);

    bool isRunning() const { return running; }

    // The organisation and application names, and the socket name made of
    // the two with nothing between them.
    static QString organisationName();
    static QString productName();
    static QString socketName();

signals:
    // Emitted by the running instance for each later instance that reached
    // it.
    void activateWindow();

private slots:
    void newLocalConnection();

private:
    QLocalServer *server = nullptr;
    bool running = false;
};
