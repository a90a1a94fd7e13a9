// A whole generation run as the user sees it: the preview and the status
// line, the collision messages, the ready beep and the lines file on disk.
#include <gtest/gtest.h>

#include "wall_fixture.h"

namespace grv::test {
namespace {

class Generation : public ::testing::Test, public WallFixture {};

}  // namespace
}  // namespace grv::test
