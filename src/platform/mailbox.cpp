/*
 * Runs the posted answers at each poll, emptying the list first so that an answer may post
 * another.
 */
#include "platform/mailbox.h"

#include "engine/host/engine.h"

namespace gridhold {

Mailbox::Mailbox() {
    Engine::Get().polling.Connect(*this, [this] {
        for (const Action& answer : std::exchange(answers_, {})) answer();
    });
}

}  // namespace gridhold
