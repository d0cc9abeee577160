#include "client/file_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/core/console.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

base::Bytes Bytes(const std::string& text) { return base::Bytes(text.begin(), text.end()); }

TEST(FileToolTest, WriteCreatesFoldersAndReplacesWholeFiles) {
  TempDir dir;
  std::string deep = (dir / "a/b/c/file.bin").string();
  EXPECT_TRUE(FileTool::WriteFile(Bytes("first"), deep));
  EXPECT_TRUE(FileTool::WriteFile(Bytes("2nd"), deep));
  EXPECT_EQ(TempDir::Read(deep), "2nd");
  EXPECT_TRUE(FileTool::WriteFile(base::Bytes{}, (dir / "empty").string()));
  EXPECT_TRUE(fs::exists(dir / "empty"));
  EXPECT_EQ(fs::file_size(dir / "empty"), 0u);
  EXPECT_FALSE(FileTool::WriteFile(std::nullopt, (dir / "none").string()));
  EXPECT_FALSE(FileTool::WriteFile(Bytes("x"), ""));
  EXPECT_FALSE(fs::exists(dir / "none"));
  dir.Write("blocker", "a file");
  EXPECT_THROW(FileTool::WriteFile(Bytes("x"), (dir / "blocker/inside").string()), std::exception);
  Vesk::FileToolToLua::WriteFile((dir / "lua.txt").string(), Bytes("from lua"));
  EXPECT_EQ(FileTool::ReadFile((dir / "lua.txt").string()), Bytes("from lua"));
}

TEST(FileToolTest, ReadReportsMissingFilesAndFailsOnFolders) {
  TempDir dir;
  auto console = std::make_shared<engine::CaptureSink>();
  engine::Console::Instance().AddSink(console);
  EXPECT_EQ(FileTool::ReadFile((dir / "missing").string()), std::nullopt);
  engine::Console::Instance().RemoveSink(console);
  EXPECT_EQ(console->messages(engine::LogType::Error), std::vector<std::string>{"文件不存在！"});
  EXPECT_THROW(FileTool::ReadFile(dir.path().string()), std::system_error);
}

TEST(FileToolTest, MoveCopiesOverTheTargetAndKeepsTheSource) {
  TempDir dir;
  dir.Write("src.txt", "new");
  dir.Write("dst/old.txt", "old");
  FileTool::MoveFile((dir / "src.txt").string(), (dir / "dst/old.txt").string());
  FileTool::MoveFile((dir / "src.txt").string(), (dir / "fresh/deep/copy.txt").string());
  EXPECT_EQ(TempDir::Read(dir / "dst/old.txt"), "new");
  EXPECT_EQ(TempDir::Read(dir / "fresh/deep/copy.txt"), "new");
  EXPECT_EQ(TempDir::Read(dir / "src.txt"), "new");
  FileTool::MoveFile((dir / "missing").string(), (dir / "never.txt").string());
  FileTool::MoveFile((dir / "src.txt").string(), (dir / "src.txt/below").string());
  EXPECT_FALSE(fs::exists(dir / "never.txt"));
}

TEST(FileToolTest, RemovingAndExistenceChecks) {
  TempDir dir;
  dir.Write("tree/a/b.txt", "b");
  dir.Write("single.txt", "s");
  EXPECT_TRUE(Vesk::FileToolToLua::IsExitFile((dir / "single.txt").string()));
  EXPECT_FALSE(Vesk::FileToolToLua::IsExitFile((dir / "tree").string()));
  FileTool::RemoveFile((dir / "single.txt").string());
  FileTool::RemoveFile((dir / "single.txt").string());
  FileTool::DeleteFloder((dir / "tree").string());
  FileTool::DeleteFloder((dir / "tree").string());
  EXPECT_FALSE(fs::exists(dir / "single.txt"));
  EXPECT_FALSE(fs::exists(dir / "tree"));
}

}  // namespace
