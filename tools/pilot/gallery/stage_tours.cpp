#include "pilot/gallery/tours.h"

namespace gridhold {

Tours StageTours() { return {}; }

}  // namespace gridhold
