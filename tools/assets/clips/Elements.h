#pragma once

#include "language/Arguments.h"
#include "runtime/movie/PackFormat.h"

// What clips and drawings agree on about the elements that both can hold.
namespace assets {

/// The arguments of an element, matched to its word's parameters and those that every element has.
Arguments elementArguments(const Statement& element);

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The box of an element other than a group or an instance.
Box boxOf(const Statement& element, const Arguments& arguments);

runtime::pack::TextStyle textStyleOf(const Arguments& arguments);

}  // namespace assets
