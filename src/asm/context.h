// What the parts of one assembly share.
#pragma once

#include "asm/ass_expr_gen.h"
#include "asm/dest_prog.h"
#include "asm/errors.h"
#include "asm/labels.h"

#include <unordered_map>
#include <unordered_set>

namespace zelsim {

struct AssContext {
    explicit AssContext(AssLabel& labels) : labels(labels) {}

    AssLabel& labels;
    AssError errors;
    DestProg destination;
    AssExprGen evaluator{labels, destination, errors};

    bool passOne = true;
    /// Over all files of the pass, so that it names the current line in both passes.
    std::size_t linesRead = 0;

    // Pass two knows more labels than pass one did, but must leave every line where pass one put it. By `linesRead`:
    /// The instructions for which pass one chose the direct form.
    std::unordered_set<std::size_t> directLines;
    /// The ORG and RMB operands that pass one could not evaluate, with the reasons.
    std::unordered_map<std::size_t, std::vector<AssErrorRecord>> unresolvedLines;
};

} // namespace zelsim
