#pragma once
// Everything wrong with the authored content, collected while loading so that one run lists every
// problem, each as "file: JSON path: problem".

#include <string>
#include <string_view>
#include <vector>

struct ContentProblem {
    std::string file;  // relative to the content folder, e.g. "data/levels.json"
    std::string path;  // JSON pointer; "/" for the whole file
    std::string message;
    bool warning = false;  // reported, but the content still loads

    // "data/levels.json: /restaurantDB/0/levelDB/4/star2: must be above star1 (120 <= 150)"
    std::string text() const;
};

class ContentProblems {
  public:
    void error(std::string file, std::string path, std::string message);
    void warning(std::string file, std::string path, std::string message);

    const std::vector<ContentProblem>& all() const { return problems_; }
    std::size_t size() const { return problems_.size(); }
    int errorCount() const;
    bool hasErrors() const { return errorCount() > 0; }
    // Every problem's text, one per line.
    std::string report() const;

  private:
    std::vector<ContentProblem> problems_;
};
