#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "pilot/temporary_folder.h"

namespace gridhold {

// A running engine with an empty scene and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    TemporaryFolder folder;
    HeadlessHost host{Device{.dataFolder = folder.Path()}};
};

}  // namespace gridhold
