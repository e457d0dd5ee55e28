#pragma once

#include "support/scripted_frontend.h"

namespace zelsim {

/// Also keeps a question, as "[caption] text", which it answers with No, and a help request, as "[help] 0x4205".
class TranscriptFrontend : public ScriptedFrontend {
public:
    bool askYesNo(const std::string& caption, const std::string& text) override {
        warn(caption, text);
        return false;
    }
    void showHelp(unsigned context) override { warn("help", "0x" + hexDigits(context, 4)); }
};

} // namespace zelsim
