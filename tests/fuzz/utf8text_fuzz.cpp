// The UTF-8 conversion both ways on any bytes. As a sheet file: what the
// editor saves of it comes back byte for byte through the export and the
// import. As UTF-8 text: a refusal names a place in the text; an accepted
// text exports as the text with Tabs expanded and trailing blanks dropped,
// and the sheet file saved from it exports the same again. As a UTF-8 file
// edited in place: read from a stream as from the text, refused, or
// written in its form and read back to the same sheet and the same bytes.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fileformat.h"
#include "fuzz_support.h"
#include "safesave.h"
#include "sheet.h"
#include "sheetfile.h"
#include "utf8text.h"

using namespace kritzl;

namespace {

std::string written() {
    return sheetFileBytes(worksheet);
}

void readAsSheetFile(std::string_view bytes) {
    clearSheet();
    readSheet(fuzz::streamOf(bytes).get(), worksheet);
}

void savedFileRoundTrip(std::string_view input) {
    readAsSheetFile(input);
    const std::string saved = written();
    readAsSheetFile(saved);
    const auto refusal = readUtf8Text(sheetAsUtf8(worksheet), worksheet, CodeSet::sheetFile).refusal;
    fuzz::require(!refusal, "the export of a saved file is accepted");
    fuzz::require(written() == saved, "export and import give the saved bytes back");
}

// The text as the export must give it back: the byte-order mark gone, CR LF
// as LF, Tabs as blanks to the next multiple of 8 columns, trailing blanks
// dropped, every line ended by LF. Columns count characters; the text is
// valid UTF-8 once the import accepted it.
std::string expectedExport(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::string expanded;
        int col = 0;
        for (char c : line) {
            if (c == '\t') {
                do expanded += ' ';
                while (++col % 8 != 0);
                continue;
            }
            expanded += c;
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++col;
        }
        out += expanded.substr(0, expanded.find_last_not_of(' ') + 1) + '\n';
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return out;
}

void textRoundTrip(std::string_view input) {
    if (const auto refusal = readUtf8Text(input, worksheet, CodeSet::sheetFile).refusal) {
        fuzz::require(refusal->line >= 1 && refusal->line <= sheetRows + 1, "a refusal names a line of the text");
        fuzz::require(refusal->column >= 1, "a refusal names a column");
        fuzz::require(!refusal->reason.empty(), "a refusal says why");
        return;
    }
    const std::string text = sheetAsUtf8(worksheet);
    fuzz::require(text == expectedExport(input), "the export is the accepted text, Tabs expanded, blanks dropped");
    const std::string saved = written();
    readAsSheetFile(saved);
    fuzz::require(sheetAsUtf8(worksheet) == text, "the saved sheet file exports the same text");
}

// The cells and the last used row; the bytes past the cells are no part of the picture.
bool sameSheet(const Worksheet& a, const Worksheet& b) {
    for (int row = 0; row < sheetRows; ++row)
        if (std::memcmp(a.sheet[row], b.sheet[row], sheetCols) != 0) return false;
    return a.lastRow == b.lastRow;
}

void sameRefusal(const std::optional<TextRefusal>& a, const std::optional<TextRefusal>& b) {
    fuzz::require(a.has_value() == b.has_value(), "stream and text are refused alike");
    if (a) fuzz::require(a->line == b->line && a->column == b->column && a->reason == b->reason,
                         "stream and text are refused at the same place for the same reason");
}

void inPlaceRoundTrip(std::string_view input) {
    Worksheet read, streamed;
    const Utf8Reading reading = readUtf8Text(input, read);
    const Utf8Reading fromStream = readUtf8File(fuzz::streamOf(input).get(), streamed);
    sameRefusal(reading.refusal, fromStream.refusal);
    fuzz::require(!reading.readFailed && !fromStream.readFailed, "bytes in memory read to their end");
    if (reading.refusal) {
        fuzz::require(reading.refusal->line >= 1 && reading.refusal->line <= sheetRows + 1, "a refusal names a line");
        fuzz::require(reading.refusal->column >= 1, "a refusal names a column");
        return;
    }
    fuzz::require(sameSheet(read, streamed) && reading.form == fromStream.form, "stream and text read alike");
    const std::string bytes = savedBytes(FileRun{&utf8Text, reading.form}, read);
    Worksheet again;
    const Utf8Reading reread = readUtf8Text(bytes, again);
    fuzz::require(reread.accepted(), "what was written is read again");
    fuzz::require(sameSheet(again, read), "written and read back to the same sheet");
    fuzz::require(reread.form == reading.form, "the form is kept");
    fuzz::require(savedBytes(FileRun{&utf8Text, reread.form}, again) == bytes, "a file written by kritzl comes back byte for byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::textOf(data, size);
    savedFileRoundTrip(input);
    textRoundTrip(input);
    inPlaceRoundTrip(input);
    return 0;
}
