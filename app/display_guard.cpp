/*
 * Queues the toolkit's messages until Release() restores the previous handler and replays them in
 * order, with the state in file-wide variables because the handler is a plain function.
 */
#include "app/display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace morvane {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
const char* noDisplayLine = nullptr;
std::vector<HeldMessage> heldMessages;

// The toolkit ends the program through a fatal message when no platform can be started.
void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine, stderr);
        std::fflush(stderr);
        // _Exit runs no destructors and need not flush streams, hence the flush before it.
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

}  // namespace

DisplayGuard::DisplayGuard(const char* noDisplay) {
    noDisplayLine = noDisplay;
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayGuard::~DisplayGuard() {
    Release();
}

void DisplayGuard::Release() {
    if (!m_watching) {
        return;
    }
    m_watching = false;
    // Restored before the replay: a message sent back into HoldOrFail would grow heldMessages
    // while the loop walks it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace morvane
