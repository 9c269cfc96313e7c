/*
 * Keeps two process-wide services, a message sink and a progress display, each an Installed holder
 * over a static default: standard error, or a NullProgress. ShowMessage, AskYesNo,
 * CurrentMessageSink and CurrentProgress all go through whichever one is in force. SetMessageSink
 * and SetProgress swap the installed pointer and return the one they replace, so a caller can put
 * it back later. The base AskYesNo never waits: it shows the question with the unattended answer
 * appended and returns that answer.
 */
#include "user_interface.h"

#include <cstdio>
#include <exception>
#include <string>

#include "string_table.h"

namespace {

// A process-wide service: the one installed, else the default.
template <class Service>
class Installed {
  public:
    explicit Installed(Service& fallback) : fallback_(fallback) {}
    // A null installed_ means nothing is set, so Replace(nullptr) brings the fallback back into
    // force.
    Service& Current() const { return installed_ ? *installed_ : fallback_; }
    Service* Replace(Service* service) {
        // Read before the store, so the return is the fallback rather than null when nothing was
        // installed; passing it back later behaves the same as passing null.
        Service* previous = &Current();
        installed_ = service;
        return previous;
    }

  private:
    Service& fallback_;
    Service* installed_ = nullptr;
};

StandardErrorSink g_standardError;
Installed<MessageSink> g_sink(g_standardError);

NullProgress g_noProgress;
Installed<Progress> g_progress(g_noProgress);

}  // namespace

void StandardErrorSink::Show(std::string_view text, MessageKind kind) {
    // The kind is said in the language of the texts in force, as the message itself is.
    const bool french = FrenchStringsLoaded();
    std::string line;
    if (kind == MessageKind::Warning) line = french ? "Avertissement : " : "Warning: ";
    if (kind == MessageKind::Error) line = french ? "Erreur : " : "Error: ";
    line.append(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

std::string OneSentencePerLine(std::string_view text) {
    std::string laid;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A double newline is kept as a paragraph break and its second newline skipped; for
        // example "Done. Next\nline." becomes "Done.\nNext line.".
        const bool paragraphEnd = c == '\n' && at + 1 < text.size() && text[at + 1] == '\n';
        if (paragraphEnd) {
            laid += "\n\n";
            ++at;
        } else if (c == '\n' || c == ' ') {
            // An empty result counts as a newline, so leading whitespace and runs of spaces or
            // newlines collapse to one separator or to nothing.
            const char before = laid.empty() ? '\n' : laid.back();
            const bool sentenceEnd = before == '.' || before == '?' || before == '!';
            if (before != '\n' && before != ' ') laid += sentenceEnd ? '\n' : ' ';
        } else {
            laid += c;
        }
    }
    return laid;
}

bool MessageSink::AskYesNo(std::string_view question, bool unattendedAnswer, DefaultAnswer) {
    std::string line(question);
    line += unattendedAnswer ? " Yes" : " No";
    Show(line, MessageKind::Information);
    return unattendedAnswer;
}

MessageSink& CurrentMessageSink() {
    return g_sink.Current();
}
MessageSink* SetMessageSink(MessageSink* sink) {
    return g_sink.Replace(sink);
}
void ShowMessage(std::string_view text, MessageKind kind) {
    CurrentMessageSink().Show(text, kind);
}
bool AskYesNo(std::string_view question, bool unattendedAnswer, DefaultAnswer defaultAnswer) {
    return CurrentMessageSink().AskYesNo(question, unattendedAnswer, defaultAnswer);
}

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception being handled; with none in flight, throw; calls std::terminate,
        // which is why this may only be called inside a catch block.
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown exception";
    }
}

Progress& CurrentProgress() {
    return g_progress.Current();
}
Progress* SetProgress(Progress* progress) {
    return g_progress.Replace(progress);
}
