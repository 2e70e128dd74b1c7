// wellport plot: a file's curves as a log display in an SVG file.
#include "Commands.h"
#include "CurveValues.h"
#include "LoadWell.h"
#include "NumberText.h"
#include "SafeOutput.h"
#include "SvgLogPlot.h"
#include "ToolError.h"

#include <CLI/CLI.hpp>
#include <wellport/petrix/TavPetrix.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PlotOptions {
    std::string file;
    std::string output;
    std::vector<std::string> curves;
    std::optional<double> top;
    std::optional<double> base;
    bool force = false;
    QuestionPolicy policy = QuestionPolicy::Stop;
    DepthIndexChoice index = DepthIndexChoice::FromData;
};

std::vector<const TavLXSCurve*> ChosenCurves(const TavPetrix& well, const PlotOptions& options) {
    std::vector<const TavLXSCurve*> curves;
    if (options.curves.empty()) {
        for (int i = 0; i < well.GetNumCurves(); ++i) {
            if (!IsDepthCurve(*well.GetCurveAt(i))) curves.push_back(well.GetCurveAt(i));
        }
        return curves;
    }
    for (const std::string& name : options.curves) {
        const TavLXSCurve* curve = well.GetCurve(name.c_str());
        if (curve == nullptr) {
            std::string known;
            for (int i = 0; i < well.GetNumCurves(); ++i) known += std::string(i ? ", " : "") + well.GetCurveAt(i)->GetMnem();
            throw UsageError("plot: " + options.file + " has no curve " + name + " (its curves: " + known + ")");
        }
        curves.push_back(curve);
    }
    return curves;
}

int RunPlot(const PlotOptions& options) {
    if (options.top && options.base && !(*options.top < *options.base)) {
        throw UsageError("plot: --top must be a smaller depth than --base");
    }
    try {
        CheckOutputTarget(options.file, options.output, options.force);
        LoadMessages messages(options.file, options.policy);
        const LoadedWell loaded = LoadWell(options.file, messages, options.index);
        const TavPetrix& well = *loaded.well;

        LogPlot plot;
        plot.well = &well;
        plot.curves = ChosenCurves(well, options);
        plot.top = options.top.value_or(well.GetStart());
        plot.base = options.base.value_or(well.GetStop());
        plot.title = options.file;
        if (!std::isfinite(plot.top) || !std::isfinite(plot.base) || !(plot.top < plot.base)) {
            throw ToolError(options.file, "has no depth range to plot; give --top and --base");
        }
        SafeOutput output(options.output, options.force);
        output.Write(RenderLogPlot(plot));
        output.Commit();
        std::cout << options.file << " -> " << options.output << " (" << plot.curves.size()
                  << (plot.curves.size() == 1 ? " curve" : " curves") << ", depth " << ShortestText(plot.top)
                  << " to " << ShortestText(plot.base) << (*well.GetDepthUnit() ? " " : "") << well.GetDepthUnit()
                  << ")\n";
    } catch (const ToolError& error) {
        ReportProblem(error);
        return kExitFileError;
    }
    return kExitSuccess;
}

}  // namespace

Command AddPlotCommand(CLI::App& application) {
    auto options = std::make_shared<PlotOptions>();
    CLI::App* command = application.add_subcommand(
        "plot",
        "Draw a file's curves as a log display in a self-contained SVG file: a depth track, then one track per "
        "curve, linear or (for resistivity) logarithmic; nulls leave gaps");
    command->add_option("FILE", options->file, "LAS, LBS or column-text file")->required();
    command->add_option("-o,--output", options->output, "The SVG file to write")->required();
    command->add_option("--curves", options->curves, "The curves to draw, in this order (default: all but the depth)")
        ->delimiter(',')
        ->option_text("GR,RHOB,...");
    command->add_option("--top", options->top, "The depth at the top of the display (default: the start depth)");
    command->add_option("--base", options->base, "The depth at the bottom of the display (default: the stop depth)");
    command->add_flag("--force", options->force, "Replace the output file if it exists");
    AddQuestionPolicyOption(*command, options->policy);
    AddDepthIndexOption(*command, options->index);
    return {command, [options] { return RunPlot(*options); }};
}
