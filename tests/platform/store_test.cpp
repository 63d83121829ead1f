/*
 * Writes saves in a scratch folder and opens them again to see what lasts through unfinished
 * turns, damage, a second copy and failed writes. Inner blocks close a store before its file is
 * read back. Each test also fixes how many lines may go to stderr, which the fixture captures from
 * the start and counts at the end.
 */
#include "platform/owned.h"
#include "platform/store.h"
#include "tests/support/scratch_folder.h"
#include "tools/pack/files.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace latchkey::test {
namespace {

struct Saves : testing::Test {
    Saves() { testing::internal::CaptureStderr(); }
    void TearDown() override { EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), expectedLines); }

    ScratchFolder folder;
    std::filesystem::path file = folder.path() / "saves" / "game.sqlite";
    // Stays 0 unless a test raises it, so an unexpected message fails the test.
    int expectedLines = 0;
};

TEST_F(Saves, KeepWhatWasCommittedAndNothingOfAnUnfinishedTurn) {
    {
        Store store(file);
        store.set("old", 1);
        store.commit();
        store.clear();
        store.set("record", Store::Array{true, 7, std::string("i7")});
        store.set("text", std::string("it's"));
        store.commit();
        // Set after the last commit, so it is lost when the store closes.
        store.set("text", 2);
    }
    EXPECT_EQ(Store(file).toJson(), R"({"record":[true,7,"i7"],"text":"it's"})");
}

TEST_F(Saves, ThatAreCorruptAreMovedAsideAndNeverOverwritten) {
    // The damaged file is written before any store exists that could make the folder.
    create_directories(file.parent_path());
    // The second round must find a new name, or it would overwrite what the first moved aside.
    for (const char* damage : {"the first is no database", "nor is the second one"}) {
        pack::writeFile(file, damage);
        Store store(file);
        EXPECT_EQ(store.toJson(), "{}");
        store.set("fresh", 1);
        store.commit();
    }
    EXPECT_TRUE(Store(file).has("fresh"));
    EXPECT_EQ(pack::readFile(file.string() + ".corrupt-1"), "the first is no database");
    EXPECT_EQ(pack::readFile(file.string() + ".corrupt-2"), "nor is the second one");
    expectedLines = 2;
}

TEST_F(Saves, AreReadButNotWrittenByASecondCopy) {
    {
        Store first(file);
        first.set("step", 1);
        first.commit();
        // Opened while the first still holds the file: it reads the saved step, but its own commit
        // changes just what it has in memory.
        Store second(file);
        EXPECT_EQ(second.toJson(), R"({"step":1})");
        second.set("step", 2);
        second.commit();
        EXPECT_EQ(second.toJson(), R"({"step":2})");
    }
    EXPECT_EQ(Store(file).toJson(), R"({"step":1})");
    expectedLines = 1;
}

TEST_F(Saves, CatchUpAfterFailedWrites) {
    {
        Store store(file);
        sqlite3* opened = nullptr;
        sqlite3_open(file.c_str(), &opened);
        Owned<sqlite3, sqlite3_close> obstacle(opened);
        // Takes SQLite's write lock, so the commits of a and b fail until the connection is
        // closed.
        sqlite3_exec(opened, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const char* key : {"a", "b", "c"}) {
            store.set(key, 1);
            store.commit();
            if (*key == 'b') {
                // Released after b has failed, so the commit of c has to write all three keys. The
                // two failures give one message.
                obstacle.reset();
            }
        }
    }
    EXPECT_EQ(Store(file).toJson(), R"({"a":1,"b":1,"c":1})");
    expectedLines = 1;
}

TEST_F(Saves, WorkInMemoryWhereNoFolderCanBeMade) {
    // A plain file takes the folder's name, so the folder cannot be made.
    pack::writeFile(file.parent_path(), "a file in the folder's place");
    Store store(file);
    store.set("step", 1);
    store.commit();
    EXPECT_TRUE(store.has("step"));
    expectedLines = 1;
}

} // namespace
} // namespace latchkey::test
