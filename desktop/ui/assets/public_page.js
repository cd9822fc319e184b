// The frame of the pages besides the main application: the page's title as its heading.
// What each page shows comes from the funeral home's server, which these pages reach
// through the links it sends.
import { h, replace } from './dom.js';

export function showPage(root, key, title) {
  replace(root, h('main', { class: 'page', dataset: { screen: key } }, h('h1', null, title)));
}
