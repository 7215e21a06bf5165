/*
 * Breaks messages into lines of at most 20 columns and compares them with the expected text, in
 * which a newline marks each break.
 */
#include "platform/window/message_lines.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(MessageLines, BreakBetweenWordsAfterASlashOfAPathOrWithinAStretchTooLong) {
    struct Case {
        std::string text;
        std::string lines;
    };
    // "The data folder" takes 15 columns, and " cannot" would make it 22, so the line ends there.
    // "/home/플레이어/" also takes 15, as its four Korean letters count double, and "데이터" would bring
    // it to 21.
    const std::vector<Case> cases = {
        {"Short enough", "Short enough"},
        {"The data folder cannot be used: choose another", "The data folder\ncannot be used:\nchoose another"},
        {"Used by /home/player/games/strawbane/data now", "Used by /home/\nplayer/games/\nstrawbane/data now"},
        {"/srv/abcdefghijklmnopqrstuvwxyz0123/b", "/srv/\nabcdefghijklmnopqrst\nuvwxyz0123/b"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst\nuvwxyz"},
        {"Two\nparagraphs stay two of them", "Two\nparagraphs stay two\nof them"},
        // Korean letters are twice as wide; Thai has no blanks between its words, nor width in its marks.
        {"/home/플레이어/데이터 폴더를 쓸 수 없습니다", "/home/플레이어/\n데이터 폴더를 쓸 수\n없습니다"},
        {"/home/โฟลเดอร์ข้อมูลของเกม/save", "/home/โฟลเดอร์ข้อมูลของ\nเกม/save"},
    };
    for (const Case& example : cases) EXPECT_EQ(BrokenIntoLines(example.text, 20), example.lines) << example.text;
}

}  // namespace
}  // namespace platform
