#include "platform/files.h"
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zelsim {
namespace {

namespace fs = std::filesystem;

void writeSettings(std::string_view text) {
    fs::create_directories(configDirectory());
    ASSERT_EQ(writeFile(iniFileName(), text), WriteResult::Written);
}

TEST(Files, NamesAreFoundInAnyCaseButTheExactOneWins) {
    fs::create_directory("Lab");
    writeFile("Lab/prog.asm", "lower");
    writeFile("Lab/PROG.asm", "upper");
    EXPECT_EQ(readFile("Lab/prog.asm"), "lower");
    EXPECT_EQ(readFile("LAB/Prog.ASM"), "upper");
    EXPECT_EQ(findFile("lab/none"), "lab/none");
}

TEST(Files, WhatMayNeverEndIsNotRead) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    for (const char* name : {"pipe", "/dev/zero", ".", ""})
        EXPECT_EQ(readFile(name), std::nullopt) << name;
}

TEST(Files, WritingFollowsLinksKeepsPermissionsAndRespectsReadOnly) {
    writeFile("real", "old");
    fs::permissions("real", fs::perms::owner_all);
    fs::create_symlink("real", "link");
    EXPECT_EQ(writeFile("link", "new"), WriteResult::Written);
    EXPECT_EQ(fs::status("real").permissions(), fs::perms::owner_all);

    fs::permissions("real", fs::perms::owner_read);
    EXPECT_EQ(writeFile("real", "newer"), WriteResult::CanNotCreate);
    EXPECT_EQ(writeFile("missing/file", ""), WriteResult::CanNotCreate);
    EXPECT_EQ(readFile("real"), "new");
}

TEST(Profile, ReadsInAnyCaseAndFallsBackOnDamage) {
    writeSettings("junk\r\n[ font ]\r\nSIZE = -12 px\r\nWeight=heavy\r\nItalic=99999999999\r\n[\r\nName=lost");
    const Profile font("Font");
    EXPECT_EQ(font.getInt("Size", 1), -12);
    EXPECT_EQ(font.getInt("Weight", 400), 400);
    EXPECT_EQ(font.getInt("Italic", 0), 0);
    EXPECT_EQ(font.getString("Name", "default"), "default");
}

TEST(Profile, AWriteKeepsEveryOtherLine) {
    writeSettings("; mine\n[A]\nx=1\n\n[B]\nx=2");
    Profile("a").writeInt("X", 5);
    Profile("A").writeString("y", "one\n[line]");
    Profile("C").writeFlag("z", true);
    EXPECT_EQ(readFile(iniFileName()), "; mine\n[A]\nX=5\ny=one\n\n[B]\nx=2\n[C]\nz=1\n");

    fs::permissions(iniFileName(), fs::perms::owner_read);
    EXPECT_FALSE(Profile("B").writeInt("x", 3));
    EXPECT_EQ(Profile("B").getInt("x", 0), 2);
}

} // namespace
} // namespace zelsim
