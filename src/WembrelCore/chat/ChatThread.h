#pragma once

#include "WembrelCore/chat/ChatProviderID.h"
#include "WembrelCore/pet/PetKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The continuation a model offered at the end of an answer.
struct ChatHandoff {
    bool terminal = false;
    bool claude = false;
    std::optional<QString> project;

    bool isEmpty() const { return !terminal && !claude && !project; }
    friend bool operator==(const ChatHandoff &, const ChatHandoff &) = default;
};

// One message of a chat thread.
struct ChatMessage {
    enum class Role { user, assistant };
    enum class State { done, stopped, failed };

    Role role = Role::user;
    QString text;
    QDateTime at;
    State state = State::done;
    std::optional<int> thought;
    std::optional<ChatHandoff> handoff;
    std::optional<QStringList> checked;
    friend bool operator==(const ChatMessage &, const ChatMessage &) = default;
};

// One conversation with a pet.
struct ChatThread {
    PetKind pet = PetKind::mochi;
    ChatProviderID provider = ChatProviderID::claude;
    std::optional<QString> session;
    QDateTime created;
    QList<ChatMessage> messages;
    QString origin = QStringLiteral("card");
    bool inTerminal = false;
    friend bool operator==(const ChatThread &, const ChatThread &) = default;
};

// Gathers streamed text until a whole piece can be shown.
struct ChatCoalescer {
    QString pending;
    friend bool operator==(const ChatCoalescer &, const ChatCoalescer &) = default;
};

namespace Babble {

// One note of the pet's babble voice, for a letter of the text or a pause.
struct Note {
    std::optional<QChar> letter;
    friend bool operator==(const Note &, const Note &) = default;
};

// How one stretch of babble sounds.
struct Segment {
    double noise = 0;
    double tremble = 0;
    double gap = 0;
    friend bool operator==(const Segment &, const Segment &) = default;
};

} // namespace Babble

} // namespace quendle
