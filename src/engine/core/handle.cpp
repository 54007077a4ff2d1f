/*
 * Gives each Lifetime a slot in the shared generation table, reusing the slots of ended ones.
 */
#include "engine/core/handle.h"

namespace gridhold {

Lifetime::Lifetime() {
    if (Ticket::freeSlots_.empty()) {
        current_.slot_ = static_cast<std::uint32_t>(Ticket::generations_.size());
        Ticket::generations_.push_back(0);
    } else {
        current_.slot_ = Ticket::freeSlots_.back();
        Ticket::freeSlots_.pop_back();
    }
    Renew();
}

Lifetime::~Lifetime() {
    // Raising the generation first keeps old tickets invalid once the slot is reused.
    Renew();
    Ticket::freeSlots_.push_back(current_.slot_);
}

}  // namespace gridhold
