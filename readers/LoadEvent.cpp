// The load-event handler slots, the kinds' names and the reporting of a
// problem in words and as an event.
#include <wellport/readers/LoadEvent.h>
#include <wellport/platform/CString.h>

#include "external/ProjectServices.h"
#include "platform/HandlerSlot.h"
#include "readers/LoadProblem.h"

#include <cstdarg>
#include <string>
#include <utility>

namespace {

// The slot is built on the first call, which C++ guarantees happens once even with several
// threads, so a handler can be set from another file's static initialisation. It starts with a
// handler that does nothing, so raising an event needs no handler to have been set.
HandlerSlot<LoadEventHandler>& Slot() {
    static HandlerSlot<LoadEventHandler> slot([](const TavLoadEvent&) {});
    return slot;
}

}  // namespace

// The names are string literals: they stay valid for the whole run and the caller frees nothing.
// The switch has no default, so a compiler that checks enum switches can report a kind added
// without a name.
const char* TavLoadEventKindName(TavLoadEvent::Kind kind) {
    switch (kind) {
        case TavLoadEvent::MalformedFile: return "malformed_file";
        case TavLoadEvent::NotThisKindOfFile: return "not_this_kind_of_file";
        case TavLoadEvent::NoEndOfHeader: return "no_end_of_header";
        case TavLoadEvent::NoLineEndAfterMarker: return "no_line_end_after_marker";
        case TavLoadEvent::EncodingNotRead: return "encoding_not_read";
        case TavLoadEvent::NulInHeader: return "nul_in_header";
        case TavLoadEvent::RangeNotFinite: return "range_not_finite";
        case TavLoadEvent::RangeBeyondFile: return "range_beyond_file";
        case TavLoadEvent::UnsupportedVersion: return "unsupported_version";
        case TavLoadEvent::NonNumber: return "non_number";
        case TavLoadEvent::TooFewValues: return "too_few_values";
        case TavLoadEvent::TooManyValues: return "too_many_values";
        case TavLoadEvent::RangeItemRepeated: return "range_item_repeated";
        case TavLoadEvent::RangeItemUnusable: return "range_item_unusable";
        case TavLoadEvent::IrregularStep: return "irregular_step";
        case TavLoadEvent::HeaderLinesNotItems: return "header_lines_not_items";
        case TavLoadEvent::ItemLinesWithoutColon: return "item_lines_without_colon";
        case TavLoadEvent::NoDataSection: return "no_data_section";
        case TavLoadEvent::CommentLinesInData: return "comment_lines_in_data";
        case TavLoadEvent::WrapContradicted: return "wrap_contradicted";
        case TavLoadEvent::NulInData: return "nul_in_data";
        case TavLoadEvent::WrappedDepthLine: return "wrapped_depth_line";
        case TavLoadEvent::WrappedTooManyValues: return "wrapped_too_many_values";
        case TavLoadEvent::SamplesOutsideRange: return "samples_outside_range";
        case TavLoadEvent::RepeatedDepths: return "repeated_depths";
        case TavLoadEvent::LinesAfterRange: return "lines_after_range";
        case TavLoadEvent::TooManySamples: return "too_many_samples";
        case TavLoadEvent::DepthNotANumber: return "depth_not_a_number";
        case TavLoadEvent::DepthsOutOfOrder: return "depths_out_of_order";
        case TavLoadEvent::RangeDisagreesWithData: return "range_disagrees_with_data";
        case TavLoadEvent::DataBlockShort: return "data_block_short";
        case TavLoadEvent::IrregularDepthsUnread: return "irregular_depths_unread";
        case TavLoadEvent::DataBlockLong: return "data_block_long";
        case TavLoadEvent::DepthNotFinite: return "depth_not_finite";
        case TavLoadEvent::NoCurveSection: return "no_curve_section";
        case TavLoadEvent::DigitsLostInLbs: return "digits_lost_in_lbs";
        case TavLoadEvent::ValuesWrittenAsNull: return "values_written_as_null";
    }
    // Reached by a value that no case names, such as an integer cast to Kind.
    return "unknown";
}

// A newly added kind counts as supported, giving 0, until it is named here.
int TavLoadEventIsUnsupported(TavLoadEvent::Kind kind) { return kind == TavLoadEvent::UnsupportedVersion ? 1 : 0; }

LoadEventHandler TavSetLoadEventHandler(LoadEventHandler handler) { return Slot().SetShared(std::move(handler)); }

LoadEventHandler TavSetThreadLoadEventHandler(LoadEventHandler handler) {
    return Slot().SetThread(std::move(handler));
}

namespace wellport::detail {

void RaiseLoadEvent(TavLoadEvent::Kind kind, const char* file, const ProblemFacts& facts, const char* text) {
    // The depth is a string_view, which need not end in a NUL, so it is copied to get a C string.
    // The copy is declared before the event and so outlives it; an unset depth becomes "".
    const std::string depth(facts.depth);
    const TavLoadEvent event{kind,           file ? file : "", facts.line,     depth.c_str(),
                             facts.expected, facts.found,      facts.accepted, text ? text : ""};
    // Looked up anew for each event, and held in a named local until the handler has returned.
    const HandlerSlot<LoadEventHandler>::Running handler = Slot().Current();
    (*handler)(event);
}

// The text is formatted once, so the log and the event carry the same words. The log comes first,
// so the problem is already recorded if the handler throws.
void LogLoadProblem(TavLoadEvent::Kind kind, const char* file, const ProblemFacts& facts, const char* format, ...) {
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    // Passed as an argument and not as the format, since the finished text may itself hold a
    // percent sign, as in "50% read".
    TavSErrLogEx(file, "%s", text.GetString());
    RaiseLoadEvent(kind, file, facts, text);
}

}  // namespace wellport::detail
