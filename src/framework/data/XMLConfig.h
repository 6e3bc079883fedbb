#pragma once

#include <functional>
#include <string>

#include "framework/data/GameDataCore.h"
#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "runtime/xml/Xml.h"

namespace framework {

/// What was read from a module's asset configuration file.
class XMLConfig {
public:
    static XMLConfig& instance() { return runtime::runLong<XMLConfig>(); }

    void init(const runtime::XmlElement& xml);

    std::string mainPathURL;
    /// The `assets` element, whose children are the groups.
    runtime::XmlElement assest;
};

/// One file of an asset group.
class XMLItem : public ParameterBody {
public:
    explicit XMLItem(const runtime::XmlElement& element);

    void savedFields(FieldTable& field) override;

    std::string name;
    std::string chinese;
    std::string preload;
    std::string path;
    std::string ver;
};

/// Loads an asset configuration file into XMLConfig and calls back. A file that cannot be read or parsed is an error on
/// the console, and the callback never runs. Destroying the loader cancels the load.
class LoaderXMLConfig {
public:
    explicit LoaderXMLConfig(const std::string& path, std::function<void()> onDone = {});
    LoaderXMLConfig(const LoaderXMLConfig&) = delete;
    LoaderXMLConfig& operator=(const LoaderXMLConfig&) = delete;

    std::function<void()> backFunction;
    /// Called instead when the file cannot be read or parsed.
    std::function<void()> onErrorFun;

private:
    void fail(const std::string& reason) const;

    runtime::Connection loading_;
};

}  // namespace framework
