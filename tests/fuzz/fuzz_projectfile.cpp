// Fuzzes the project reader: the bytes of a file are parsed and checked as
// loadFile does, and whatever parses is built into a live program view (also
// when the check value is wrong, so the chain reader sees every shape). The
// program is then saved and must read back with its check value intact.
// Text in the writer's plain shape, which loading reads without a document,
// must give the same check and the same program as its document.

#include "fuzzsupport.h"

#include "ktprogramview.h"
#include "projectfile.h"
#include "projecttext.h"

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
    const projectfile::ParseResult parsed = projectfile::parseProject(bytes, &doc, &error);
    // Inputs are shorter than a motion block: the whole text is the project.
    const projectfile::PlainCheck plain = projectfile::checkPlainProject(bytes);
    if (parsed == projectfile::ParseResult::NotParsed)
    {
        // What the document's road refuses is never plain either.
        if (plain != projectfile::PlainCheck::NotPlain)
            std::abort();
        return 0;
    }

    KTProgramView& view = fuzzsupport::programView();
    view.loadDocument(doc);

    const QByteArray saved = projectfile::fileText(projectfile::buildDocument(view.chainHeads()));
    if (plain != projectfile::PlainCheck::NotPlain)
    {
        const bool agrees = plain == projectfile::PlainCheck::Ok
                                ? parsed == projectfile::ParseResult::Ok
                                : parsed == projectfile::ParseResult::CheckFailed;
        view.loadPlainText(bytes);
        const QByteArray plainSaved =
            projectfile::fileText(projectfile::buildDocument(view.chainHeads()));
        if (!agrees || plainSaved != saved)
        {
            std::fprintf(stderr, "plain text reads otherwise than its document:\n%s\n%s\n",
                         saved.constData(), plainSaved.constData());
            std::abort();
        }
    }
    QDomDocument again;
    if (projectfile::parseProject(saved, &again, &error) != projectfile::ParseResult::Ok)
    {
        std::fprintf(stderr, "a saved program does not read back: %s\n%s\n", qPrintable(error),
                     saved.constData());
        std::abort();
    }
    return 0;
}
