// The standard streams as Windows hands them over, made to carry the program's UTF-8 texts for
// the length of a run.
#pragma once

namespace morvela::comando {

// A console shows the bytes it is sent in its own code page, so while the object lives it shows
// UTF-8, and gets its code page back after; a file or a pipe takes the UTF-8 bytes unchanged.
// Standard input from a file or a pipe is read in binary, as the documents it holds are read from
// a file: text mode would drop the carriage returns and stop at a Ctrl+Z byte.
// Line ends stay Windows' own: text mode writes CRLF, so that a redirected output is a text file
// as Windows' programs read it; the document reader takes CRLF back in.
class FlussiWindows {
public:
    FlussiWindows();
    ~FlussiWindows();
    FlussiWindows(const FlussiWindows&) = delete;
    FlussiWindows& operator=(const FlussiWindows&) = delete;

private:
    unsigned paginaCodiciPrima_ = 0;
};

}  // namespace morvela::comando
