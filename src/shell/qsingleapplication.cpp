#include "qsingleapplication.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

namespace {
const int ConnectWaitMs = 1000;
const int WriteWaitMs = 30000;
const int ReadWaitMs = 1000;
} // namespace

QString QSingleApplication::organisationName()
{
    return QStringLiteral("velmora");
}

QString QSingleApplication::productName()
{
    return QStringLiteral("Tavrelin amplifier");
}

QString QSingleApplication::socketName()
{
    return organisationName() + productName();
}

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    running = false;
    setOrganizationName(organisationName());
    setApplicationName(productName());
    const QString name = organizationName() + applicationName();

    {
        QLocalSocket socket;
        socket.connectToServer(name, QIODevice::ReadWrite);
        if (socket.waitForConnected(ConnectWaitMs)) {
            // Another instance runs: hand it our last argument and end.
            const QStringList args = arguments();
            QTextStream stream(&socket);
            stream << (args.size() >= 2 ? args.last() : QString());
            stream.flush();
            socket.waitForBytesWritten(WriteWaitMs);
            running = true;
            return;
        }
    }

    server = new QLocalServer(this);
    connect(server, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    if (!server->listen(name) && server->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket left behind by an instance that ended abnormally: nobody
        // answered on it above, so it is stale. Remove it and listen again.
        // (After a failed listen the server no longer knows its full name,
        // so the removal goes by the socket name.)
        QLocalServer::removeServer(name);
        server->listen(name);
    }
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = server->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(ReadWaitMs);
    QTextStream stream(socket);
    QString word;
    stream >> word; // what the later instance sent is not used
    emit activateWindow();
    delete socket;
}
