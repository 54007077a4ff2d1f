#include "engine/particles/playback.h"

#include <algorithm>

#include "engine/core/time.h"

namespace gridhold::render {

glm::vec3 Trail::At(float age, float nowAge, glm::vec3 nowPosition) const {
    Mark later{nowPosition, nowAge};
    for (std::size_t back = 0; back < std::min(count_, kMarks) && age < later.age; ++back) {
        const Mark& earlier = Newest(back);
        // A body is drawn up to a step behind its place, so the freshest mark may lie ahead of it.
        if (nowAge - earlier.age < Time::kStep) continue;
        if (earlier.age <= age) {
            return glm::mix(earlier.position, later.position, (age - earlier.age) / (later.age - earlier.age));
        }
        later = earlier;
    }
    return later.position;
}

}  // namespace gridhold::render
