// A line of the decision log is one line whatever text it carries: written
// through the log's own code, under a local application data folder of the
// test's own, each text comes back on a line of its own, whole, with its
// control characters escaped, and nothing after it but the line's end.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "harness/AppDataFolder.h"
#include "decisionlog/DecisionLog.h"

namespace {

const size_t kStampLength = sizeof "2027-01-02 00:00:00.000 " - 1;

struct TextRow {
    const char* name;
    std::string text;
    std::string written; // after the time and the writer's process id
};

void PrintTo(const TextRow& row, std::ostream* out) {
    *out << row.name;
}

class DecisionLogText : public testing::TestWithParam<TextRow> {
protected:
    // The file's lines, each with its end ("\r\n") split off.
    std::vector<std::string> lines() const {
        std::ifstream in(m_appData.log().c_str(), std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        for (size_t at = 0; at < all.size();) {
            const size_t end = all.find("\r\n", at);
            lines.push_back(all.substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? all.size() : end + 2;
        }
        return lines;
    }

    vexlo::harness::AppDataFolder m_appData{L"ZovozazeRozoZUR.log"};
};

TEST_P(DecisionLogText, IsOneLineEscaped) {
    const TextRow& row = GetParam();
    {
        vexlo::decisionlog::DecisionLog log;
        log.write(row.text);
        log.write("after");
    }
    const std::vector<std::string> written = lines();
    ASSERT_EQ(written.size(), 2u) << "the text made lines of its own";
    const std::string self = "[" + std::to_string(GetCurrentProcessId()) + "] ";
    for (const std::string& line : written)
        ASSERT_EQ(line.compare(kStampLength, self.size(), self), 0) << line;
    EXPECT_EQ(written[0].substr(kStampLength + self.size()), row.written);
    EXPECT_EQ(written[1].substr(kStampLength + self.size()), "after");
}

const std::string kLong(10000, 'y');

INSTANTIATE_TEST_SUITE_P(
    Texts, DecisionLogText,
    testing::Values(
        TextRow{"CarriageReturnAndLineFeed", "a\r\n2027-01-02 00:00:00.000 [1] play: resumed it",
                "a\\r\\n2027-01-02 00:00:00.000 [1] play: resumed it"},
        TextRow{"LoneLineFeed", "a\nb", "a\\nb"}, TextRow{"Nul", std::string("a\0b", 3), "a\\x00b"},
        TextRow{"TabAndOtherControls", "a\tb\x1b\x7f", "a\\tb\\x1B\\x7F"},
        TextRow{"BackslashesStayAsTheyAre", "C:\\Program Files\\x", "C:\\Program Files\\x"},
        TextRow{"TenThousandCharacters", kLong + "\r\n" + kLong, kLong + "\\r\\n" + kLong}),
    [](const testing::TestParamInfo<TextRow>& info) { return info.param.name; });

} // namespace
