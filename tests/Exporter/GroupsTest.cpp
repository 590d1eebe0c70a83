#include "Support/ExportTest.h"

namespace {

using GroupsTest = ExportTest;

TEST_F(GroupsTest, AnEmptySceneLoads) { ExportAndLoad(); }

}  // namespace
