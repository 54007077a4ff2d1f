#include "pilot/gallery/tours.h"

namespace gridhold {

Tours CollectionTours() { return {}; }

}  // namespace gridhold
