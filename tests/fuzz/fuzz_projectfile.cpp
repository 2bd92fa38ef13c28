// Fuzzes the project reader: the bytes of a file are parsed and checked as
// loadFile does, and whatever parses is built into a live program view (also
// when the check value is wrong, so the chain reader sees every shape). The
// program is then saved and must read back with its check value intact.

#include "fuzzsupport.h"

#include "ktprogramview.h"
#include "projectfile.h"

#include <QDomDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QDomDocument doc;
    QString error;
    if (projectfile::parseProject(bytes, &doc, &error) == projectfile::ParseResult::NotParsed)
        return 0;

    KTProgramView& view = fuzzsupport::programView();
    view.loadDocument(doc);

    const QByteArray saved = projectfile::fileText(projectfile::buildDocument(view.chainHeads()));
    QDomDocument again;
    if (projectfile::parseProject(saved, &again, &error) != projectfile::ParseResult::Ok)
    {
        std::fprintf(stderr, "a saved program does not read back: %s\n%s\n",
                     qPrintable(error), saved.constData());
        std::abort();
    }
    return 0;
}
