// The standard streams as Windows hands them over, made to carry the program's UTF-8 texts for
// the length of a run.
#pragma once

namespace morvela::comando {

// A console shows the bytes it is sent in its own code page, so while the object lives it shows
// UTF-8, and gets its code page back after. The C library's text mode would translate what goes
// to a console from the ANSI code page first, and unbuffered it sends a character's bytes one by
// one, which the console cannot put together: a console stream is written binary and buffered,
// a line end being a line end to a console either way. A file or a pipe keeps text mode, so a
// redirected output is a text file with Windows' line ends (CRLF), as Windows' programs read
// it; the document reader takes CRLF back in.
// Standard input from a file or a pipe is read in binary, as the documents it holds are read from
// a file: text mode would drop the carriage returns and stop at a Ctrl+Z byte.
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
