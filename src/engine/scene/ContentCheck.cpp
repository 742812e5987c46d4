/*
 * Walks the content list once, loading assets and reading the fields of scenes on the way, while
 * templates are set aside for a second pass. Faults add to a count that Content keeps, so the walk
 * goes on after a bad file and the result is simply whether that count is zero.
 */
#include "engine/scene/ContentCheck.h"

#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Template.h"

namespace engine {

bool CheckContent() {
    Content::NamedColour("white");  // Reads the palette.
    std::vector<std::string> templates;
    for (const std::string& path : Content::List("")) {
        // Record templates are read as part of the records that start from them.
        if (path == "palette" || path.starts_with(RecordTemplateFolder)) continue;
        const Value* document = Content::Document(path);
        if (Content::HoldsAsset(path)) {
            Content::Load<Asset>(path);
        } else if (path.starts_with("scenes/")) {
            if (const Blueprint* scene = Blueprint::OfScene(path)) {
                Builder(scene->children).ReadFields();
            } else if (document) {
                Content::ReportFault(*document, "", "expected a list of objects");
            }
        } else if (Blueprint::OfTemplate(path)) {
            templates.push_back(path);
        } else if (document) {
            Content::ReportFault(*document, "", "expected an object or an asset");
        }
    }
    for (const std::string& path : templates) {
        // A nested template under "resources/" is still loaded by itself; elsewhere a nested one
        // is skipped.
        if (path.starts_with("resources/") || !Blueprint::IsNested(path)) TemplateFile::Load(path);
    }
    return Content::FaultCount() == 0;
}

}  // namespace engine
