#pragma once
// The customer templates of the four shops ("Customers/Restaurant1/Customer1", ...): a person with an
// order bubble (one, two or three dishes), a small-order bubble, a reaction bubble and a combo badge.

namespace eng {
class Templates;
}

void registerCustomerTemplates(eng::Templates& templates);
