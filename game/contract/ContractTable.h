#pragma once
// Where each name of the contract must be found, and as what. The content check builds every scene and
// template the table names and proves each entry resolves; the rules that read these names then never
// skip a step because a builder spelled something differently.

#include <string>
#include <vector>

// What the object at a path must carry for the rule that reads it.
enum class ObjectKind { Object, Image, Text, Button };

// A place the content builds: a scene by name, a template by resource path, or every customer template.
struct ContractOwner {
    enum class Kind { Scene, Template, Customers };
    Kind kind = Kind::Scene;
    std::string name;  // scene name or template path; empty for the customers
    std::string describe() const;
};

struct ContractPath {
    ContractOwner owner;
    std::string path;  // relative: some object of the owner's tree has this path below it
    ObjectKind kind = ObjectKind::Object;
};

struct ContractTag {
    ContractOwner owner;
    std::string tag;  // at least one object of the owner's tree carries it
};

struct ContractTable {
    static std::vector<ContractPath> paths();
    static std::vector<ContractTag> tags();
    // Template paths the rules open; each must have a builder.
    static std::vector<std::string> templates();
};
