// A response table: which member answers which command, enabler, private message or notification.
// Each constructor adds its class's entries, so Find meets a derived class's before its base's.
#pragma once

#include "platform/window/Events.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

struct TCommandEnabler {
    int Id;
    bool Enabled = false;
    std::optional<bool> Checked;
};

class TEventHandler {
public:
    enum class Event { Command, Enabler, Message, Notification };

    struct Response {
        Event Kind;
        int FirstId, LastId;
        TNotify Code;
        // A handler gets the id in the enabler's record.
        std::function<void(TCommandEnabler&)> Handle;
    };

    TEventHandler() = default;
    TEventHandler(const TEventHandler&) = delete;
    TEventHandler& operator=(const TEventHandler&) = delete;
    virtual ~TEventHandler() = default;

    const Response* Find(Event kind, int id, TNotify code = {}) const;

    // These say whether this table had an answer.
    bool Respond(Event kind, int id, TNotify code = {}) const;
    bool AskEnabled(TCommandEnabler& enabler) const;

protected:
    // A handler is a member of the derived class. It takes nothing, the id or the enabler.
    template <class Handler> void OnCommand(int id, Handler handler) { OnCommands(id, id, handler); }
    template <class Handler> void OnCommands(int first, int last, Handler handler) {
        Add({Event::Command, first, last}, handler);
    }
    template <class Handler> void OnEnable(int id, Handler handler) { OnEnables(id, id, handler); }
    template <class Handler> void OnEnables(int first, int last, Handler handler) {
        Add({Event::Enabler, first, last}, handler);
    }
    template <class Handler> void OnMessage(int message, Handler handler) {
        Add({Event::Message, message, message}, handler);
    }
    template <class Handler> void OnNotify(int controlId, TNotify code, Handler handler) {
        Add({Event::Notification, controlId, controlId, code}, handler);
    }

private:
    template <class Member, class Owner> void Add(Response response, Member Owner::*handler) {
        response.Handle = [this, handler](TCommandEnabler& enabler) {
            auto& owner = static_cast<Owner&>(*this);
            if constexpr (std::is_invocable_v<decltype(handler), Owner&>)
                (owner.*handler)();
            else if constexpr (std::is_invocable_v<decltype(handler), Owner&, int>)
                (owner.*handler)(enabler.Id);
            else
                (owner.*handler)(enabler);
        };
        Responses.push_back(std::move(response));
    }

    std::vector<Response> Responses;
};
