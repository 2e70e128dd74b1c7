// Folders among a command's inputs (-r): the files of the kinds the tool
// reads beneath them.
#pragma once

#include <string>
#include <vector>

struct InputFile {
    std::string path;
    // For a file found in a folder that was given: the folder it lies in,
    // relative to the one given ("" at its top); for a file given: "".
    std::string subfolder;
};

// The inputs, each folder (with recursive) replaced by the LAS, LBS and
// column-text files beneath it, in name order, hidden files and folders left
// out. Without recursive, and for every other argument, an input stays as it
// is given (a folder's load then says to give -r).
std::vector<InputFile> ExpandInputs(const std::vector<std::string>& arguments, bool recursive);

std::vector<std::string> InputPaths(const std::vector<InputFile>& inputs);
