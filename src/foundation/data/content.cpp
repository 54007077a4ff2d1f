/*
 * Keeps one parsed result in a function-local static, so whichever of LoadContent and Content runs
 * first does the reading, and later calls reuse the outcome, even a failure.
 */
#include "foundation/data/content.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/content_reader.h"

namespace gridhold {
namespace {

const Result<GameContent>& Shipped() {
    static const Result<GameContent> content = ReadContent(Resources::Read);
    return content;
}

// Call it only after a failed load, since it reads the error. The static's initialiser logs that
// error once, however often Content() is called.
const GameContent& NoContent() {
    static const GameContent none = [] {
        Log::Error("{}", Shipped().Error().message);
        return GameContent{};
    }();
    return none;
}

}  // namespace

Status LoadContent() { return Shipped() ? Status{} : Shipped().Error(); }

const GameContent& Content() { return Shipped() ? *Shipped() : NoContent(); }

}  // namespace gridhold
