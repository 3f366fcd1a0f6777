/*
 * Looks up handlers by kind, id and notification code and calls them; a false result tells the
 * caller that this table had no answer.
 */
#include "platform/window/TEventHandler.h"

const TEventHandler::Response* TEventHandler::Find(Event kind, int id, TNotify code) const {
    // Searching from the newest entry lets a later registration override an earlier one, even for
    // part of its id range.
    const auto found = std::find_if(Responses.rbegin(), Responses.rend(), [&](const Response& response) {
        return response.Kind == kind && response.Code == code && id >= response.FirstId &&
               id <= response.LastId;
    });
    return found == Responses.rend() ? nullptr : &*found;
}

bool TEventHandler::Respond(Event kind, int id, TNotify code) const {
    const Response* response = Find(kind, id, code);
    TCommandEnabler argument{id};
    if (response)
        response->Handle(argument);
    return response != nullptr;
}

// A command that has a handler is enabled unless its enabler says otherwise.
bool TEventHandler::AskEnabled(TCommandEnabler& enabler) const {
    const Response* response = Find(Event::Enabler, enabler.Id);
    // Enabled is preset so that an enabler may set only the check mark. The result says that an
    // answer was found, not that the command is enabled.
    enabler.Enabled = response || Find(Event::Command, enabler.Id);
    if (!response)
        return enabler.Enabled;
    response->Handle(enabler);
    return true;
}
