// wellport plot: a file's curves as a log display in an SVG file.
#include "Commands.h"
#include "DisplayName.h"
#include "CurveChoice.h"
#include "CurveValues.h"
#include "DepthAxis.h"
#include "LoadWell.h"
#include "NumberText.h"
#include "OutputExtension.h"
#include "ParseErrors.h"
#include "PlotTemplate.h"
#include "SafeOutput.h"
#include "SampleDepths.h"
#include "SvgLogPlot.h"
#include "StandardInput.h"
#include "ToolError.h"
#include "TrackLayout.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Draws a well's curves as SVG, to standard output or to one file per page. AddPlotCommand binds
// the command line to a shared PlotOptions, which RunPlot reads once parsing is done. RunPlot
// judges the options and the output target before the costly load, then fixes the depth window,
// chooses curves, arranges tracks, renders the pages and writes them. That order matters: scales
// are checked against the chosen curves, and the page height against the finished layout. The plot
// and the layout request point to the well and the families, which therefore have to live until
// rendering is over.
struct PlotOptions {
    std::string file;
    std::string output;
    std::vector<std::string> curves;
    // Optional, so that an explicit 0 differs from no option; an absent end is taken from the
    // well.
    std::optional<double> top;
    std::optional<double> base;
    // Empty means the standard families alone.
    std::string templateFile;
    std::vector<std::string> scales;
    std::optional<std::string> depthScale;
    std::optional<double> width;
    // Having a value at all switches the output to numbered names, even if the plot fits on one
    // page.
    std::optional<int> pageHeight;
    bool windowScales = false;
    bool noFills = false;
    bool force = false;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

// OUT-2.svg for -o OUT.svg and page 2; OUT-2 for -o OUT.
std::string PageOutput(const std::string& output, std::size_t page) {
    // The dot must belong to the last path component and must not begin it. "logs/w.svg" and page
    // 2 give "logs/w-2.svg", "a.b/plot" gives "a.b/plot-2", and "logs/.svg" counts as a name
    // without extension.
    const std::size_t dot = output.rfind('.');
    const std::size_t slash = output.find_last_of('/');
    const bool extension = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = extension ? output.substr(0, dot) : output;
    return stem + "-" + std::to_string(page) + (extension ? output.substr(dot) : "");
}

// The files the plot writes that can be checked before it is drawn: the
// output, or with --page-height its first page (the number of pages is
// known once the plot is laid out).
std::vector<std::string> PageOutputs(const PlotOptions& options) {
    // Standard output has no target to check. RunPlot also uses the size of this list to know
    // which pages were checked already.
    if (options.output == "-") return {};
    return {options.pageHeight ? PageOutput(options.output, 1) : options.output};
}

// The --scale options, by mnemonic; each must name a curve of the plot.
std::map<std::string, CurveScale> UserScales(const PlotOptions& options,
                                             const std::vector<const TavLXSCurve*>& curves) {
    std::map<std::string, CurveScale> scales;
    for (const std::string& text : options.scales) {
        const std::size_t equals = text.find('=');
        // A text without '=' ends up as an empty scale, so it shares the message with a scale that
        // does not parse.
        const std::optional<CurveScale> scale =
            equals == std::string::npos ? std::nullopt : ParseScale(text.substr(equals + 1));
        if (!scale) {
            throw UsageError("plot: --scale " + text +
                             ": give MNEM=LOW:HIGH or MNEM=LOW:HIGH:log with two different numbers (above zero "
                             "for log), such as NPHI=0.45:-0.15 or ILD=0.2:2000:log");
        }
        // The option's mnemonic and the curve's both go through ScaleKey, so they are compared in
        // the same form.
        const std::string key = ScaleKey(text.substr(0, equals));
        const bool plotted = std::any_of(curves.begin(), curves.end(),
                                         [&](const TavLXSCurve* c) { return ScaleKey(c->GetMnem()) == key; });
        if (!plotted) {
            std::string names;
            for (const TavLXSCurve* c : curves) names += std::string(names.empty() ? "" : ", ") + c->GetMnem();
            throw UsageError("plot: --scale " + text + ": the plot has no curve " + text.substr(0, equals) +
                             " (its curves: " + names + ")");
        }
        // When a curve is given two scales, the later option wins.
        scales[key] = *scale;
    }
    return scales;
}

std::size_t OtherTracks(const TrackLayout& layout) {
    // The tracks for leftover curves share one name, and that name is how they are counted.
    return static_cast<std::size_t>(std::count_if(layout.tracks.begin(), layout.tracks.end(),
                                                  [](const PlotTrack& t) { return t.name == kOtherTrack; }));
}

// The conventional layout with as many curves to each of the other tracks
// as the page needs for tracks no narrower than the narrowest.
void ArrangeOnPage(LogPlot& plot, LayoutRequest request, const PlotOptions& options) {
    // Without --width the default width is still what the loop below aims for.
    const double width = options.width.value_or(PageGeometry::kDefaultWidth);
    // Starts with three curves to a track and lays everything out again with one more each time
    // the page is too wide. It ends at the latest when one such track or none is left, since
    // fuller tracks could then save no more room. request is a copy, so the caller's stays as it
    // was.
    for (request.curvesPerOtherTrack = 3;; ++request.curvesPerOtherTrack) {
        plot.layout = ArrangeTracks(request);
        const std::size_t tracks = plot.layout.tracks.size();
        if (PageGeometry::PageWidth(tracks, PageGeometry::kNarrowestTrack) <= width || OtherTracks(plot.layout) <= 1) {
            break;
        }
    }
    const std::size_t tracks = plot.layout.tracks.size();
    const double least = PageGeometry::PageWidth(tracks, PageGeometry::kLeastTrack);
    // Only a width that the user gave is refused here.
    if (options.width && least > width) {
        // The suggested width is rounded up so that it passes this test: a least width of 812.3 is
        // reported as 813, where 812 would be refused again.
        throw UsageError("plot: a page " + ShortestText(width) + " pixels wide has too little room for its " +
                         std::to_string(tracks) + (tracks == 1 ? " track" : " tracks") + "; give --width " +
                         ShortestText(std::ceil(least)) + " or more, or fewer curves with --curves");
    }
    plot.trackWidth = PageGeometry::TrackWidthFor(tracks, width, options.width.has_value());
}

// Checks that need nothing but the options come first, outside RunReportingFileErrors. Those that
// depend on the well (a scale's curve, the room on the page, the least page height) raise
// UsageError from inside it.
int RunPlot(const PlotOptions& options) {
    PrepareAnswers(options.policy, {options.file});
    // Written as a negated "less than" so that equal depths and NaN are refused as well.
    if (options.top && options.base && !(*options.top < *options.base)) {
        throw UsageError("plot: --top must be a smaller depth than --base");
    }
    // The negated range also catches NaN, which NumberCheck lets through.
    if (options.width && !(*options.width >= 300 && *options.width <= 20000)) {
        throw UsageError("plot: --width must be 300 to 20000 pixels");
    }
    // Stays empty without --depth-scale, which leaves the choice of scale to ChooseDepthAxis.
    std::optional<double> ratio;
    if (options.depthScale) {
        ratio = ParseDepthScale(*options.depthScale);
        if (!ratio) throw UsageError("plot: --depth-scale " + *options.depthScale + ": give a scale such as 1:200");
    }
    const bool toStandardOutput = options.output == "-";
    RequireExtensionOf("plot", options.output, "svg", "SVG", "; a plot is an SVG file: use -o NAME.svg");
    // Pages get their numbers from the output's name, which standard output does not have.
    if (options.pageHeight && toStandardOutput) {
        throw UsageError("plot: --page-height writes several files; give -o a file name, not -");
    }
    const std::vector<std::string> outputs = PageOutputs(options);
    return RunReportingFileErrors([&] {
        PlotTemplate plotTemplate;
        if (options.templateFile.empty()) {
            plotTemplate.families = StandardFamilies();
        } else {
            plotTemplate = LoadPlotTemplate(options.templateFile);
        }
        const std::vector<CurveFamily>& families = plotTemplate.families;
        // Done before the load, so that a refused target costs no reading of a large file.
        if (!toStandardOutput) {
            for (const std::string& output : outputs) CheckOutputTarget(options.file, output, options.force);
        }
        LoadMessages messages(InputName(options.file), options.policy);
        const LoadedWell loaded = LoadWell(options.file, messages, options.index);
        // Has to come before the well is used: a malformed header does not make LoadWell throw, it
        // only leaves a mark in messages.
        RequireWellFormed(messages);
        const TavPetrix& well = *loaded.well;
        // A load that kept nothing has nothing to draw, whatever the window.
        const char* missing = well.GetNumCurves() == 0 ? "curves" : well.GetNumSamples() <= 0 ? "samples" : nullptr;
        // Curves are tested before samples, so a well with neither is reported as having no
        // curves.
        if (missing != nullptr) {
            throw ToolError(InputName(options.file), std::string("loaded no ") + missing + "; nothing was plotted");
        }

        LogPlot plot;
        plot.well = &well;
        // Each end falls back on its own, so --top alone keeps the well's stop depth as the base.
        plot.top = options.top.value_or(well.GetStart());
        plot.base = options.base.value_or(well.GetStop());
        plot.fileName = InputName(options.file);
        // Tested after the defaults are filled in, because one given end can cross the well's
        // other end: --top 3000 on a well that stops at 2500 leaves no window. Infinite depths
        // from the command line end here too.
        if (!std::isfinite(plot.top) || !std::isfinite(plot.base) || !(plot.top < plot.base)) {
            // Only a window of the user's own can stand in for a range that
            // the file does not give.
            const bool windowGiven = options.top && options.base;
            throw ToolError(InputName(options.file),
                            std::string("has no depth range to plot") + (windowGiven ? "" : "; give --top and --base"));
        }
        // min and max put the ends in order for an index that runs from deep to shallow, as the
        // comparison below needs.
        const double dataTop = std::min(well.GetStart(), well.GetStop());
        const double dataBase = std::max(well.GetStart(), well.GetStop());
        // A warning, not an error: the empty plot is still drawn. For data from 1000 to 2000 a
        // window from 2001 warns, while one from 2000 touches the last depth and does not. It goes
        // to the error stream, since standard output may carry the SVG.
        if (plot.base < dataTop || plot.top > dataBase) {
            std::cerr << "wellport: plot: the window " << ShortestText(plot.top) << " to " << ShortestText(plot.base)
                      << " lies outside the data (" << ShortestText(dataTop) << " to " << ShortestText(dataBase)
                      << "); the plot shows no samples\n";
        }
        plot.axis = ChooseDepthAxis(well.GetDepthUnit(), plot.top, plot.base, ratio);

        const SampleDepths depths(well);
        LayoutRequest request;
        request.well = &well;
        request.curves = ChooseCurves(well, options.curves, "plot", options.file);
        request.families = &families;
        // Needs request.curves from the line above it, against which each --scale is checked.
        request.userScales = UserScales(options, request.curves);
        // These samples serve curves without a standard scale. Taking the whole file by default
        // keeps such a scale the same from one window to the next.
        request.scaleSamples = options.windowScales ? depths.Within(plot.top, plot.base) : depths.All();
        request.fills = !options.noFills;
        request.trackFills = plotTemplate.trackFills;
        ArrangeOnPage(plot, request, options);
        for (const std::string& note : plot.layout.notes) std::cerr << "wellport: plot: " << note << "\n";

        // Possible only now, since the least height depends on the legends of the arranged tracks;
        // the option's own range check is just a rough bound.
        if (options.pageHeight && *options.pageHeight < LeastPageHeight(plot)) {
            throw UsageError("plot: --page-height " + std::to_string(*options.pageHeight) +
                             " leaves no room for the plot under its header and legends; give --page-height " +
                             std::to_string(LeastPageHeight(plot)) + " or more");
        }
        // A height of 0 asks for one undivided page.
        const std::vector<std::string> pages = RenderLogPlotPages(plot, options.pageHeight.value_or(0));
        if (toStandardOutput) {
            // The single page is the whole plot, because --page-height with standard output was
            // refused above.
            std::cout << pages.front();
            return;
        }
        // Every page is written beside its target before any replaces it.
        std::vector<std::unique_ptr<SafeOutput>> written;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string name = options.pageHeight ? PageOutput(options.output, p + 1) : options.output;
            // outputs holds just the first page's name, so the pages from the second on are
            // checked here, once their number is known. With three pages, p = 0 is skipped and p =
            // 1 and 2 are checked.
            if (p >= outputs.size()) CheckOutputTarget(options.file, name, options.force);
            written.push_back(std::make_unique<SafeOutput>(name, OutputOptions{options.force, true}));
            written.back()->Write(pages[p]);
        }
        // A separate loop, so that a failure while writing page 3 comes before pages 1 and 2 are
        // committed.
        for (auto& output : written) output->Commit();
        std::string target = options.pageHeight ? PageOutput(options.output, 1) : options.output;
        // Three pages for OUT.svg are reported as "OUT-1.svg to OUT-3.svg".
        if (pages.size() > 1) target += " to " + PageOutput(options.output, pages.size());
        // Reached only when files were written; the standard output branch has returned, so this
        // line does not mix with the SVG.
        std::cout << DisplayName(InputName(options.file)) << " -> " << DisplayName(target) << " (" << request.curves.size()
                  << (request.curves.size() == 1 ? " curve" : " curves") << ", "
                  << (plot.axis.time ? "time " : "depth ") << ShortestText(plot.top) << " to "
                  << ShortestText(plot.base) << (*well.GetDepthUnit() ? " " : "") << well.GetDepthUnit() << ")\n";
    });
}

}  // namespace

// The parser keeps references to the fields of options and fills them after this function has
// returned. The returned action holds a copy of the shared pointer, which keeps them alive until
// the command runs.
Command AddPlotCommand(CLI::App& application) {
    auto options = std::make_shared<PlotOptions>();
    CLI::App* command = application.add_subcommand(
        "plot",
        "Draw a file's curves as a log display in a self-contained SVG file: the correlation track (gamma ray, SP, "
        "caliper, bit size), the depth track, the resistivity (logarithmic), porosity, sonic and permeability "
        "tracks, then the other curves a few to a track");
    command->add_option("FILE", options->file, "LAS, LBS or column-text file")->required();
    command->add_option("-o,--output", options->output, "The SVG file to write; - for standard output")->required();
    // The delimiter splits one argument into several entries: GR,RHOB gives two curves.
    command->add_option("--curves", options->curves, "The curves to draw (default: all but the depth)")
        ->delimiter(',')
        ->option_text("GR,RHOB,...");
    // The check sees the text before it is converted, so a bad number fails with NumberCheck's
    // wording instead of the parser's.
    command->add_option("--top", options->top, "The depth at the top of the display (default: the start depth)")
        ->check(NumberCheck());
    command->add_option("--base", options->base, "The depth at the bottom of the display (default: the stop depth)")
        ->check(NumberCheck());
    command
        ->add_option("--template", options->templateFile,
                     "A JSON file of curve families, tried before the built-in ones (see the README)")
        ->option_text("FILE");
    command
        ->add_option("--scale", options->scales,
                     "The scale of a curve: its left and right ends, and log for a logarithmic scale; repeatable")
        ->option_text("MNEM=LOW:HIGH[:log]");
    command
        ->add_option("--depth-scale", options->depthScale,
                     "The vertical scale in the paper sense, for an index in metres or feet (default: the largest "
                     "of 1:1, 1:2, 1:5, 1:10, ... and for feet 1:240 and 1:600, that shows the window in 1500 "
                     "pixels)")
        ->option_text("1:200");
    // Checked here as a number only; RunPlot applies the limits.
    command->add_option("--width", options->width, "The page's width in pixels (default: at most 1400)")
        ->check(NumberCheck())
        ->option_text("PIXELS");
    command
        ->add_option("--page-height", options->pageHeight,
                     "Split the plot into pages of at most PIXELS each, for printing, written as OUT-1.svg, "
                     "OUT-2.svg, ... for -o OUT.svg; each page has the header block and the legends")
        ->check(CLI::Range(100, 1000000))
        ->option_text("PIXELS");
    command->add_flag("--no-fills", options->noFills,
                      "Leave out the shading between curves (density-neutron crossover, gamma ray from its sand "
                      "line, caliper against bit size)");
    command->add_flag("--window-scales", options->windowScales,
                      "Scale curves without a standard scale from the values in the window, not the whole file's");
    command->add_flag("--force", options->force, "Replace the output file if it exists");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    return {command, [options] { return RunPlot(*options); }};
}
