#include "pilot/gallery/tours.h"

namespace gridhold {

Tours LobbyTours() { return {}; }

}  // namespace gridhold
