#pragma once

#include "list/AddCommands.h"
#include "list/AddOptions.h"
#include "list/EditCommands.h"
#include "list/FileAdder.h"
#include "list/ListContext.h"
#include "list/OpenCommand.h"
#include "list/SearchCommands.h"
#include "list/SortCommand.h"
#include "list/TitleEncodingCommand.h"

#include <string>

namespace merovin {

// Every command on the list, sharing one set of adding options: what a window composes.
struct ListCommands {
    ListCommands(ListContext context, std::string programFolder)
        : adder(context, options), add(context, adder, options, std::move(programFolder)), open(context, adder),
          edit(context, adder), sort(context), search(context), titleEncoding(context, edit) {}

    AddOptions options;
    FileAdder adder;
    AddCommands add;
    OpenCommand open;
    EditCommands edit;
    SortCommand sort;
    SearchCommands search;
    TitleEncodingCommand titleEncoding;
};

} // namespace merovin
