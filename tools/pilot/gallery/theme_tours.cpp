#include "pilot/gallery/tours.h"

namespace gridhold {

Tours ThemeTours() { return {}; }

}  // namespace gridhold
