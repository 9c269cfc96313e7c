/*
 * Prints a report's text: the text is split at newlines, each line is wrapped to the number of
 * monospace characters the printable width holds, and the result is paged by character height.
 * OnPreparePrinting builds the wrapped lines and the page count; OnPrintPage draws one page's
 * slice. Each of them calls PreparePage first, so the scale and font match.
 */
#include "report_printout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text_output.h"
#include "wx_text.h"

namespace {

// Characters of the monospace font in `dc` that a line `width` logical units wide holds.
std::size_t CharactersPerLine(wxDC& dc, int width) {
    // If 100 'M's are 750 units wide, the advance is 7.5, and a 600-unit line holds 80 characters.
    // A zero advance yields 1.
    constexpr int kSample = 100;  // characters measured together, so rounding does not add up
    const double advance = dc.GetTextExtent(wxString('M', kSample)).x / double(kSample);
    return advance > 0 ? static_cast<std::size_t>(std::floor(width / advance)) : 1;
}

}  // namespace

wxFont ReportFont(bool italic) {
    return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE).Italic(italic));
}

CReportPrintout::CReportPrintout(const wxString& title, const wxString& text, bool italic,
                                 const wxPageSetupDialogData& pageSetup)
    : wxPrintout(title),
      lines_(wxSplit(text, '\n', '\0')),
      font_(ReportFont(italic)),
      pageSetup_(pageSetup) {}

wxRect CReportPrintout::PreparePage() {
    MapScreenSizeToPageMargins(pageSetup_);
    GetDC()->SetFont(font_);
    return GetLogicalPageMarginsRect(pageSetup_);
}

void CReportPrintout::OnPreparePrinting() {
    const wxRect area = PreparePage();
    const std::size_t width = CharactersPerLine(*GetDC(), area.width);
    printedLines_.clear();
    for (const wxString& line : lines_)
        for (const std::string& piece : WrapLine(FromWx(line), width))
            printedLines_.push_back(ToWx(piece));
    const int lineHeight = std::max(1, GetDC()->GetCharHeight());
    // At least one line per page and one page for an empty report. With 130 lines at 60 per page,
    // (130 + 59) / 60 gives 3 pages.
    linesPerPage_ = std::max(1, area.height / lineHeight);
    const int lineCount = std::max(1, static_cast<int>(printedLines_.size()));
    pageCount_ = (lineCount + linesPerPage_ - 1) / linesPerPage_;
}

void CReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = pageCount_;
}

bool CReportPrintout::OnPrintPage(int page) {
    const wxRect area = PreparePage();
    wxDC& dc = *GetDC();
    dc.SetTextForeground(*wxBLACK);
    const int lineHeight = dc.GetCharHeight();
    const auto first = static_cast<std::size_t>((page - 1) * linesPerPage_);
    const std::size_t end =
        std::min(printedLines_.size(), first + static_cast<std::size_t>(linesPerPage_));
    int y = area.y;
    for (std::size_t i = first; i < end; ++i, y += lineHeight)
        dc.DrawText(printedLines_[i], area.x, y);
    return true;
}
