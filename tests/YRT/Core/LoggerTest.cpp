#include <YRT/Core/FileLogger.h>
#include <YRT/Core/Logger.h>

#include <gtest/gtest.h>

#include "Support/ScratchFolder.h"

namespace YRT {
namespace {

TEST(Logger, MessagesGoToTheCurrentLoggerOrElseToStandardOutput) {
    const ScratchFolder folder;
    XFileLogger logger(folder.Path("log").c_str());
    SetLogger(&logger);
    LogInfo("%d bones", 3);
    LogWarning("%s", "careful");
    GetLogger()->Log(kLogDebug, "100%d");
    GetLogger()->Log(kLogStdOut, "");

    SetLogger(nullptr);
    testing::internal::CaptureStdout();
    LogError("broken");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error : broken\n");
    EXPECT_EQ(FromTextMode(folder.Read("log")),
              "Info : 3 bones\nWarning : careful\nDebug : 100%d\nStdOut : \n");
}

TEST(Logger, AFormattedMessageIsCut) {
    const ScratchFolder folder;
    XFileLogger(folder.Path("log").c_str()).Logf(kLogInfo, "%s", std::string(2000, 'x').c_str());
    EXPECT_EQ(FromTextMode(folder.Read("log")), "Info : " + std::string(1023, 'x') + '\n');
}

TEST(FileLogger, EmptiesItsFileOnlyWhenAsked) {
    const ScratchFolder folder;
    const std::string path = folder.Write("log", "earlier\n");
    XFileLogger logger;
    logger.SetFile(path.c_str(), false);
    logger.Log(kLogInfo, "later");
    EXPECT_EQ(FromTextMode(folder.Read("log")), "earlier\nInfo : later\n");
    logger.SetFile(path.c_str(), true);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(FileLogger, OpensItsFileAnewForEachMessage) {
    const ScratchFolder folder;
    XFileLogger logger(folder.Path("logs/log").c_str());
    logger.Log(kLogInfo, "lost");
    std::filesystem::create_directory(folder.Path("logs"));
    logger.Log(kLogInfo, "deleted");
    EXPECT_TRUE(std::filesystem::remove(folder.Path("logs/log")));
    logger.Log(kLogInfo, "kept");
    EXPECT_EQ(FromTextMode(folder.Read("logs/log")), "Info : kept\n");
}

}  // namespace
}  // namespace YRT
