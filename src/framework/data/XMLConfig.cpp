/*
 * Fetches an asset configuration, parses it and puts its main path and asset groups into the
 * shared XMLConfig before calling the owner back. A failed fetch and a failed parse both end in
 * fail(), which logs the reason and calls the error callback.
 */
#include "framework/data/XMLConfig.h"

#include "framework/data/FieldTable.h"
#include "framework/loading/MovieLibraryManage.h"
#include "runtime/core/Console.h"
#include "runtime/io/Loading.h"

namespace framework {

void XMLConfig::init(const runtime::XmlElement& xml) {
    mainPathURL = xml.child("main").attribute("path");
    // Replaces the groups of an earlier file; nothing is merged.
    assest = xml.child("assets");
}

// Each attribute goes straight into its member. The base gets no source and an `id` attribute is
// not read, so id keeps its initial 0.
XMLItem::XMLItem(const runtime::XmlElement& element)
    : name(element.attribute("name")),
      chinese(element.attribute("chinese")),
      preload(element.attribute("preload")),
      path(element.attribute("path")),
      ver(element.attribute("ver")) {}

void XMLItem::savedFields(FieldTable& field) {
    ParameterBody::savedFields(field);
    field("name", name);
    field("chinese", chinese);
    field("preload", preload);
    field("path", path);
    field("ver", ver);
}

LoaderXMLConfig::LoaderXMLConfig(const std::string& path, std::function<void()> onDone)
    : backFunction(std::move(onDone)) {
    const std::string address = MovieLibraryManage::getAssetsHead(path);
    loading_ = runtime::startLoad({address}, [this, address](const runtime::LoadResult& result) {
        if (!result.ok()) return fail(result.error);
        const auto xml = runtime::parseXml(runtime::asText(result.bytes));
        // Returning before init() leaves the shared configuration as it was.
        if (!xml) return fail(address + " is not well-formed XML");
        XMLConfig::instance().init(*xml);
        // The callback may destroy this loader.
        if (const auto callback = backFunction) callback();
    });
}

void LoaderXMLConfig::fail(const std::string& reason) const {
    runtime::Console::error(reason);
    // Calls a copy, which outlives the member if the callback destroys this loader.
    if (const auto callback = onErrorFun) callback();
}

}  // namespace framework
