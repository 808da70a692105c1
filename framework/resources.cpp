// Finding the built-in resource files and reading the script once.
#include "resources.h"

#include "cstring.h"
#include "trace.h"

namespace {

// Looks files up by exact name in the sets built into the program and turns the program's script
// into one shared parsed object. The first AfxGetResources call runs loadScript, whose parser gets
// resolveInclude for its includes; CString::LoadString reads from the same result.
std::optional<std::string> findIn(AfxResourceFileSet set, const std::string& name)
{
    for (std::size_t i = 0; i < set.count; ++i)
        if (name == set.files[i].name)
            return std::string(reinterpret_cast<const char*>(set.files[i].data), set.files[i].size);
    return std::nullopt;
}

// Includes are looked up among the program's files, then the layer's.
std::optional<std::string> resolveInclude(const std::string& name)
{
    if (std::optional<std::string> found = findIn(AfxAppResourceFiles(), name))
        return found;
    return findIn(AfxStdResourceFiles(), name);
}

afx::RcScript loadScript()
{
    const AfxResourceFileSet app = AfxAppResourceFiles();
    if (app.count == 0)
        return {};
    // The script is found by position, not by name, so the order of the built-in set matters.
    const AfxResourceFile& script = app.files[0];
    try {
        return afx::parseResourceScript(
            script.name, std::string(reinterpret_cast<const char*>(script.data), script.size),
            resolveInclude);
    } catch (const afx::RcError& e) {
        AfxTrace("Error in the resource script: %s\n", e.what());
        return {};
    }
}

} // namespace

const afx::RcScript& AfxGetResources()
{
    // Initialised on the first call only; an empty result after a failed parse is kept too, with
    // no second try.
    static const afx::RcScript script = loadScript();
    return script;
}

std::optional<std::string> AfxFindResourceFile(const std::string& name)
{
    return findIn(AfxAppResourceFiles(), name);
}

BOOL CString::LoadString(UINT nID)
{
    const auto& strings = AfxGetResources().strings;
    const auto found = strings.find(nID);
    // Returning before the assignment leaves the string's former text in place for an unknown id.
    if (found == strings.end())
        return FALSE;
    *this = CString(found->second);
    return TRUE;
}
